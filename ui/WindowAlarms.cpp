#include "ui/WindowAlarms.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QListView>

#include "ui/AlarmNotifier.h"
#include "ui/AlarmTray.h"
#include "ui/PassTableView.h"
#include "ui/TableModel.h"

WindowAlarms::WindowAlarms(const TSatSettings& settings, PassTableView& table, QWidget& window)
    : QObject(&window),
      settings_(settings),
      table_(table),
      notifier_(new AlarmNotifier(settings, QDBusConnection::sessionBus(),
                                  QGuiApplication::desktopFileName(), &window)),
      tray_(new AlarmTray(window)),
      markAction_(new QAction(QCoreApplication::translate("SatMain", "Upozornit na tento přelet"),
                              &window)) {
  markAction_->setObjectName(QStringLiteral("UpozornitMI"));
  markAction_->setCheckable(true);
  markAction_->setEnabled(false);
  QListView& list = table_.List();
  list.addAction(markAction_);
  list.setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(markAction_, &QAction::triggered, this, &WindowAlarms::Mark);
  connect(list.selectionModel(), &QItemSelectionModel::currentChanged, this,
          &WindowAlarms::ShowMark);
}

void WindowAlarms::SettingsChanged() {
  notifier_->SettingsChanged();
}

void WindowAlarms::RunEnded() {
  notifier_->RunEnded(table_.Table().Passes());
  ShowMark(table_.List().currentIndex());
}

void WindowAlarms::ShowNextPass(const QString& nextPass) {
  tray_->ShowNextPass(nextPass);
}

bool WindowAlarms::KeepOnClose(std::int32_t& lista) {
  const bool alarmsOn = AlarmsOn(settings_.Alarmy, !table_.Table().AlarmMarks().isEmpty());
  return KeepRunningInTray(alarmsOn, tray_->Available(), lista);
}

void WindowAlarms::Mark(bool marked) {
  table_.SetAlarmMark(table_.List().currentIndex(), marked);
  notifier_->SetMarks(table_.Table().AlarmMarks());
}

void WindowAlarms::ShowMark(const QModelIndex& current) {
  const TPassRecord* record = table_.RecordAt(current);
  markAction_->setEnabled(record && !record->neverSets);
  markAction_->setChecked(current.data(TableModel::kAlarmRole).toBool());
}
