// The settings dialog's reading of the element file, for the list of satellites to
// choose from, over hostile files: it lists the name lines there are, or says that the
// file cannot be read, and leaves Sat.ini alone until the dialog is confirmed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <optional>

#include "fuzz/FuzzSupport.h"
#include "nastaveni/SatNastaveni.h"
#include "settings/SatSettings.h"
#include "tests/hostile/HostileFiles.h"
#include "tests/nastaveni/StillHost.h"

namespace {

QByteArray Record(const QByteArray& name) {
  return name + "\r\n" + kIssLine1 + "\r\n" + kIssLine2 + "\r\n";
}

TEST(HostileDialog, ElementFileListsTheNamesItHoldsOrIsReported) {
  const QString kUnreadable = QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray hugeName(10 << 20, 'N');
  struct Case {
    const char* what;
    QString path;
    std::optional<QByteArray> bytes;  // written to path; none for a folder or a missing one
    QStringList names;
    QStringList messages;
  };
  const Case cases[] = {
      {"a 10-MB name line",
       dir.filePath("huge.tle"),
       Record(hugeName) + Record(kIssName),
       {QString::fromLatin1(hugeName), QString::fromLatin1(kIssName)},
       {}},
      {"nothing but NUL bytes",
       dir.filePath("nul.tle"),
       QByteArray(1 << 20, '\0'),
       {QString(1 << 20, u'?')},  // control characters never reach the list
       {}},
      {"empty", dir.filePath("empty.tle"), QByteArray(), {}, {}},
      {"a folder",
       dir.filePath("folder.tle"),
       std::nullopt,
       {},
       {kUnreadable + QStringLiteral("\n„%1“ je složka, ne soubor s údaji o družicích.")
                          .arg(dir.filePath("folder.tle"))}},
      {"in a folder that does not exist",
       dir.filePath("chybi/x.tle"),
       std::nullopt,
       {},
       {kUnreadable +
        QStringLiteral("\nSoubor „%1“ neexistuje.").arg(dir.filePath("chybi/x.tle"))}},
  };
  ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.tle")));
  StillHost host;
  TSatNastaveniF dialog(host);
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("DruzicevSouboruLB"));
  ASSERT_NE(list, nullptr);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bytes) {
      QFile file(c.path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*c.bytes);
    }
    TSatSettings settings = TestSettings();
    settings.Soubor = c.path;
    fuzz::CountingDialogs dialogs;
    {
      const platform::ScopedDialogs use(dialogs);
      const Watchdog watchdog(std::chrono::seconds(120), "reading the element file's names");
      dialog.TransferIn(settings);
    }
    QStringList names;
    for (int k = 0; k < list->count(); ++k) names.append(list->item(k)->text());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(dialogs.messages > 0 ? QStringList{dialogs.lastMessage} : QStringList{}, c.messages);
  }

  // A binary file lists whatever its name lines hold, without a message.
  const QString binary = dir.filePath("binary.tle");
  QFile file(binary);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(BinaryBytes(1 << 16));
  file.close();
  TSatSettings settings = TestSettings();
  settings.Soubor = binary;
  fuzz::CountingDialogs dialogs;
  {
    const platform::ScopedDialogs use(dialogs);
    dialog.TransferIn(settings);
  }
  EXPECT_EQ(dialogs.messages, 0);
}

}  // namespace
