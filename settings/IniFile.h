// A reader and writer of the Windows initialisation-file format: "[Section]" lines
// open a section, "key=value" lines hold the settings. Blanks around keys and values
// do not count, section and key names are compared without regard to case, and lines
// starting with ";" are comments. Everything the program does not touch (comments,
// other sections and keys) is written back as it was read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

  // Replaces the key's value where it stands, or adds the key at the end of its section,
  // or adds the section at the end of the file.
  void WriteString(const QString& section, const QString& key, const QString& value);

  // Removes every section of that name with all its lines.
  void EraseSection(const QString& section);

  // The file's lines, a blank line between sections that lack one.
  QStringList Lines() const;

 private:
  struct Line {
    QString key;   // empty for a comment, a blank or any other line kept as it was
    QString text;  // the value of a key, the whole line otherwise
  };
  struct Section {
    QString name;  // empty for the lines before the first section
    bool named = false;
    QList<Line> lines;
  };

  const Section* FindSection(const QString& name) const;
  Section* FindSection(const QString& name);

  QList<Section> sections_;
};
