#pragma once

#include <QTest>
#include <QWindow>

#include "platform/LabeledEdit.h"
#include "tests/support/ShowWindow.h"
#include "ui/Daruzive.h"
#include "ui/UnitConfig.h"

// Both windows, wired as the program wires them.
struct TWindows {
  TMainForm Main;
  TFormConfig Config{*Main.Timer1, &Main};

  TWindows() { Main.SetFormConfig(&Config); }

  // The main window shown and active, then the settings window from ツール › 設定.
  bool ShowBoth() {
    if (!ShowAndActivate(Main)) {
      return false;
    }
    Main.C2->trigger();
    // QWindow counts a dialog as active while its parent still is; wait for the dialog.
    return QTest::qWaitFor([this] { return Config.isActiveWindow(); });
  }

  // Where keys for the main window go, through its focus routing and shortcuts.
  QWindow* Keys() { return Main.windowHandle(); }
  qlonglong Count() const { return Main.EditGen->text().toLongLong(); }
  TRuleBounds Bounds() const { return Config.Settings().Bounds; }
};
