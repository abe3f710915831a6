// A reader and writer of the Windows initialisation-file format: "[Section]" lines
// open a section, "key=value" lines hold the settings. Blanks around keys and values
// do not count, section and key names are compared without regard to case, and lines
// starting with ";" are comments. Everything the program does not touch (comments,
// other sections and keys) is written back as it was read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const QStringList& lines);

  // The value of the first such key in the first such section; the default when either
  // is missing. A key with nothing after "=" gives an empty value, not the default.
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  bool HasKey(const QString& section, const QString& key) const;
  // The keys of the first such section, in file order.
  QStringList Keys(const QString& section) const;
  // The keys of the first such section with their values, in file order: one pass for a
  // reader that wants them all, where a ReadString per key would scan the section again.
  QList<std::pair<QString, QString>> KeyValues(const QString& section) const;

  // Replaces the key's value where it stands, or adds the key at the end of its section,
  // or adds the section at the end of the file.
  void WriteString(const QString& section, const QString& key, const QString& value);
  // Adds the key at the end of its section (or the section at the end of the file)
  // without looking for a key of that name, for a section just erased: a list of many
  // keys is then written in one pass.
  void AppendKey(const QString& section, const QString& key, const QString& value);

  // Removes every section of that name with all its lines.
  void EraseSection(const QString& section);

  // The file's lines: those read and not written again exactly as they were, a blank
  // line ahead of each section added since.
  QStringList Lines() const;

 private:
  struct Line {
    QString key;    // empty for a comment, a blank or any other line kept as it was
    QString value;  // the value of a key
    QString raw;    // the line as read; empty once the key is written
  };
  struct Section {
    QString name;  // empty for the lines before the first section
    bool named = false;
    QString header;  // the "[name]" line as read; empty for an added section
    QList<Line> lines;
  };

  const Section* FindSection(const QString& name) const;
  Section* FindSection(const QString& name);
  Section& FindOrAddSection(const QString& name);
  static void InsertAtEnd(Section& target, const QString& key, const QString& value);

  QList<Section> sections_;
};
