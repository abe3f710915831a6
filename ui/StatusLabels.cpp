#include "ui/StatusLabels.h"

#include <QCoreApplication>
#include <QLocale>

#include "platform/Platform.h"
#include "platform/QtStatusLine.h"

namespace {

QLabel* AddPermanentLabel(QStatusBar& statusLine, const QString& name) {
  auto* label = new platform::ElidedLabel(&statusLine);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  statusLine.addPermanentWidget(label);
  return label;
}

}  // namespace

QLabel* AddStatusLabels(QStatusBar& statusLine) {
  // Every time the window shows is the clock's: a rehearsal must not pass for the real thing.
  const platform::Clock& clock = platform::CurrentClock();
  if (clock.Simulated()) {
    AddPermanentLabel(statusLine, QStringLiteral("HodinyL"))
        ->setText(QCoreApplication::translate("StatusLabels", "Simulovaný čas ×%1")
                      .arg(QLocale::system().toString(clock.Rate())));
  }
  return AddPermanentLabel(statusLine, QStringLiteral("DalsiL"));
}
