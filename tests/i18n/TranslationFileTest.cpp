// The committed English translation (i18n/kolvex_en.ts) against the sources: every text has a
// finished translation, no text of the sources is missing from the file, and a translation
// keeps its text's placeholders and, for the column heads, its columns.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct TsMessage {
  QString context;
  QString source;
  QString translation;
  QString type;  // the translation's type attribute: empty when finished
};

QString Named(const TsMessage& message) {
  return message.context + QStringLiteral(": \"") + message.source + u'"';
}

QList<TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return {};
  }
  QList<TsMessage> messages;
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      message = TsMessage{context, {}, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      message.translation = xml.readElementText();
      messages.append(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// Lists what is wrong, one line each, so that a failure names every entry to fix.
std::string Listed(const QStringList& entries) {
  return entries.join(u'\n').toStdString();
}

QStringList Unfinished(const QList<TsMessage>& messages) {
  QStringList found;
  for (const TsMessage& message : messages) {
    if (!message.type.isEmpty() || message.translation.isEmpty()) {
      found.append(Named(message) + QStringLiteral(" (") +
                   (message.type.isEmpty() ? QStringLiteral("empty") : message.type) + u')');
    }
  }
  return found;
}

TEST(TranslationFile, EveryTextHasAFinishedTranslation) {
  const QList<TsMessage> messages = ReadTs(QStringLiteral(KOLVEX_TS_FILE));
  ASSERT_FALSE(messages.isEmpty());
  const QStringList unfinished = Unfinished(messages);
  EXPECT_TRUE(unfinished.isEmpty()) << "unfinished translations:\n" << Listed(unfinished);
}

// lupdate over the sources, on a copy, marks each text the file lacks as unfinished and each
// text the sources no longer have as vanished.
TEST(TranslationFile, NoTextOfTheSourcesIsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString copy = dir.filePath(QStringLiteral("kolvex_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVEX_TS_FILE), copy));
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  QProcess lupdate;
  lupdate.start(QStringLiteral(KOLVEX_LUPDATE),
                {QStringLiteral("-source-language"), QStringLiteral("cs_CZ"),
                 QStringLiteral("-target-language"), QStringLiteral("en"),
                 QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("@" KOLVEX_TRANSLATED_SOURCES), QStringLiteral("-ts"), copy});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const QStringList missing = Unfinished(ReadTs(copy));
  EXPECT_TRUE(missing.isEmpty()) << "texts without a translation, or no longer in the sources:\n"
                                 << Listed(missing);
}

QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    found.append(match.captured());
  }
  found.sort();
  return found;
}

TEST(TranslationFile, TranslationsKeepEveryPlaceholder) {
  QStringList changed;
  for (const TsMessage& message : ReadTs(QStringLiteral(KOLVEX_TS_FILE))) {
    if (Placeholders(message.source) != Placeholders(message.translation)) {
      changed.append(Named(message) + QStringLiteral(" -> \"") + message.translation + u'"');
    }
  }
  EXPECT_TRUE(changed.isEmpty()) << "placeholders differ:\n" << Listed(changed);
}

// Where each word of a line starts.
QList<qsizetype> WordStarts(const QString& line) {
  QList<qsizetype> starts;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line.at(i) != u' ' && (i == 0 || line.at(i - 1) == u' ')) starts.append(i);
  }
  return starts;
}

// The heads over the table's columns: the lines' layout is the same in every language, so each
// head starts where its column does and the heads are no wider than the lines.
TEST(TranslationFile, ColumnHeadsStayOverTheirColumns) {
  int heads = 0;
  QStringList moved;
  for (const TsMessage& message : ReadTs(QStringLiteral(KOLVEX_TS_FILE))) {
    if (!message.source.startsWith(QStringLiteral("Satelit   "))) continue;
    ++heads;
    if (WordStarts(message.translation) != WordStarts(message.source) ||
        message.translation.size() > message.source.size()) {
      moved.append(Named(message) + QStringLiteral(" -> \"") + message.translation + u'"');
    }
  }
  EXPECT_GE(heads, 2) << "the output file's and the main window's column heads";
  EXPECT_TRUE(moved.isEmpty()) << "heads off their columns:\n" << Listed(moved);
}

}  // namespace
