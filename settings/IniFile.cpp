#include "settings/IniFile.h"

#include <utility>

namespace {

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsComment(const QString& trimmed) {
  return trimmed.startsWith(QLatin1Char(';'));
}

}  // namespace

IniFile::IniFile(const QStringList& lines) {
  sections_.append(Section{});
  for (const QString& raw : lines) {
    const QString trimmed = raw.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.indexOf(QLatin1Char(']')) > 0) {
      const QString name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
      sections_.append(Section{name, true, raw, {}});
      continue;
    }
    const qsizetype equals = raw.indexOf(QLatin1Char('='));
    const QString key = equals < 0 ? QString() : raw.left(equals).trimmed();
    if (IsComment(trimmed) || key.isEmpty()) {
      sections_.last().lines.append(Line{QString(), QString(), raw});
    } else {
      sections_.last().lines.append(Line{key, raw.mid(equals + 1).trimmed(), raw});
    }
  }
}

const IniFile::Section* IniFile::FindSection(const QString& name) const {
  for (const Section& section : sections_) {
    if (section.named && SameName(section.name, name)) return &section;
  }
  return nullptr;
}

IniFile::Section* IniFile::FindSection(const QString& name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.isEmpty() && SameName(line.key, key)) return line.value;
    }
  }
  return defaultValue;
}

bool IniFile::HasKey(const QString& section, const QString& key) const {
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.isEmpty() && SameName(line.key, key)) return true;
    }
  }
  return false;
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList keys;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.isEmpty()) keys.append(line.key);
    }
  }
  return keys;
}

QList<std::pair<QString, QString>> IniFile::KeyValues(const QString& section) const {
  QList<std::pair<QString, QString>> pairs;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.isEmpty()) pairs.append({line.key, line.value});
    }
  }
  return pairs;
}

IniFile::Section& IniFile::FindOrAddSection(const QString& name) {
  if (Section* found = FindSection(name)) return *found;
  sections_.append(Section{name, true, QString(), {}});
  return sections_.last();
}

void IniFile::InsertAtEnd(Section& target, const QString& key, const QString& value) {
  // New keys go after the section's last key, ahead of the blank lines that part it
  // from the next section.
  qsizetype at = target.lines.size();
  while (at > 0 && target.lines.at(at - 1).key.isEmpty() &&
         target.lines.at(at - 1).raw.trimmed().isEmpty()) {
    --at;
  }
  target.lines.insert(at, Line{key, value, QString()});
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  Section& target = FindOrAddSection(section);
  for (Line& line : target.lines) {
    if (!line.key.isEmpty() && SameName(line.key, key)) {
      line.value = value;
      line.raw.clear();
      return;
    }
  }
  InsertAtEnd(target, key, value);
}

void IniFile::AppendKey(const QString& section, const QString& key, const QString& value) {
  InsertAtEnd(FindOrAddSection(section), key, value);
}

void IniFile::EraseSection(const QString& section) {
  sections_.removeIf([&](const Section& s) { return s.named && SameName(s.name, section); });
}

QStringList IniFile::Lines() const {
  QStringList out;
  for (const Section& section : sections_) {
    if (section.named && !section.header.isEmpty()) {
      out.append(section.header);
    } else if (section.named) {
      if (!out.isEmpty() && !out.last().trimmed().isEmpty()) out.append(QString());
      out.append(QLatin1Char('[') + section.name + QLatin1Char(']'));
    }
    for (const Line& line : section.lines) {
      const bool kept = line.key.isEmpty() || !line.raw.isEmpty();
      out.append(kept ? line.raw : line.key + QLatin1Char('=') + line.value);
    }
  }
  return out;
}
