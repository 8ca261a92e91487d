// Writes where the windows put their controls, as the scripts that click them read it
// (tools/lib/layout.py): the windows are built offscreen and asked, so that their definitions
// stay the one home of every rectangle.
//
//   window_layout OUTPUT.json

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <QTabBar>
#include <QTabWidget>

#include "automaton/session/CensusBook.h"
#include "ui/Daruzive.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitConfig.h"
#include "ui/UnitObjects.h"
#include "view/ScreenGeometry.h"

namespace {

// Builds the JSON array in the order left, top, width, height that every rectangle in the output
// uses; Rect(0, 0, 640, 480) gives [0,0,640,480].
QJsonArray Rect(int left, int top, int width, int height) {
  return {left, top, width, height};
}

// Pairs the key written to the JSON with the objectName that findChild looks up. The two differ
// where the scripts use their own name, as "Create" does for "Button1".
struct TControl {
  const char* Key;         // the scripts' name of it
  const char* ObjectName;  // the window's
};

// The controls' rectangles in the client area `client`, by the scripts' names.
QJsonObject Controls(const QWidget& client, std::initializer_list<TControl> controls) {
  QJsonObject found;
  for (const TControl& control : controls) {
    // findChild searches every descendant of `client`, not just its direct children. Each window
    // is searched on its own, so the main window's Button1 and the settings window's Button1 do
    // not clash.
    const auto* widget = client.findChild<QWidget*>(QString::fromLatin1(control.ObjectName));
    // A missing control ends the tool with status 1 before any file is written, so a renamed
    // control fails the run instead of leaving a gap in the layout.
    if (widget == nullptr) {
      std::fprintf(stderr, "window_layout: no control %s\n", control.ObjectName);
      std::exit(1);
    }
    // mapTo goes through every parent between the widget and `client`, so a control inside a group
    // box or a tab page still gets its position relative to the client area.
    const QPoint at = widget->mapTo(&client, QPoint(0, 0));
    found[QString::fromLatin1(control.Key)] =
        Rect(at.x(), at.y(), widget->width(), widget->height());
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication is built before the argument check because it removes the Qt options it
  // recognises from argc and argv; the count of 2 is taken after that.
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_layout OUTPUT.json\n");
    return 2;
  }
  TMainForm main;
  // TFormConfig takes main's Timer1 and main itself, so main has to be built first.
  TFormConfig config(*main.Timer1, &main);
  TFormAtlas atlas(&main, TSurveyOptions{1, 1, 1, 1});
  // censuses is declared before objects, so it is destroyed after the window that holds a
  // reference to it.
  TCensusBook censuses;
  TFormObjects objects(&main, censuses);
  // Shown, so that its pages are laid out; the census page's controls as that page shows them.
  objects.show();
  // Page 1 is the census page, the same index as the "census" tab below. processEvents lets the
  // pending show and layout events run, so the geometry read next is final.
  objects.PageControl1->setCurrentIndex(1);
  QApplication::processEvents();

  QJsonObject layout;
  // These two rectangles come from the shared constants, not from a widget.
  layout[QStringLiteral("main_client")] = Rect(0, 0, ClientWidth, ClientHeight);
  layout[QStringLiteral("board_area")] = Rect(0, 0, BoardWidth, ClientHeight);
  layout[QStringLiteral("main_controls")] =
      Controls(*main.ClientArea(), {{"Create", "Button1"},
                                    {"EditGen", "EditGen"},
                                    {"EditNum", "EditNum"},
                                    {"plot", "Plot"},
                                    {"status box", "GroupBox1"}});
  layout[QStringLiteral("settings_fields")] = Controls(config, {{"SpinEdit1", "SpinEdit1"},
                                                                {"SpinEdit2", "SpinEdit2"},
                                                                {"SpinEdit3", "SpinEdit3"},
                                                                {"SpinEdit4", "SpinEdit4"},
                                                                {"SpinEdit5", "SpinEdit5"},
                                                                {"SpinEdit6", "SpinEdit6"}});
  layout[QStringLiteral("settings_buttons")] =
      Controls(config, {{"OK", "Button1"}, {"Cancel", "Button2"}, {"Update", "Button3"}});
  layout[QStringLiteral("settings_title")] = config.windowTitle();
  layout[QStringLiteral("atlas_title")] = atlas.windowTitle();
  layout[QStringLiteral("objects_title")] = objects.windowTitle();
  QJsonObject tabs;
  const QTabBar* bar = objects.PageControl1->tabBar();
  // tabRect is in the tab bar's own coordinates, so each one is mapped into the objects window's
  // coordinates before it is written.
  for (const auto& [key, index] : {std::pair{"board", 0}, std::pair{"census", 1}}) {
    const QRect tab = bar->tabRect(index);
    const QPoint at = bar->mapTo(&objects, tab.topLeft());
    tabs[QString::fromLatin1(key)] = Rect(at.x(), at.y(), tab.width(), tab.height());
  }
  layout[QStringLiteral("objects_tabs")] = tabs;
  layout[QStringLiteral("objects_controls")] = Controls(objects, {{"list", "ListView1"}});
  layout[QStringLiteral("census_controls")] = Controls(objects, {{"soups", "SpinEdit1"},
                                                                 {"symmetry", "ComboBox1"},
                                                                 {"start", "Button1"},
                                                                 {"continue", "Button3"},
                                                                 {"stop", "Button2"},
                                                                 {"remove", "Button4"},
                                                                 {"progress", "ProgressBar1"},
                                                                 {"list", "ListView2"}});

  // fromLocal8Bit decodes the path as the platform passed it.
  QFile out(QString::fromLocal8Bit(argv[1]));
  // Opening, writing and flushing are checked in order, and the first failure skips the rest.
  // Every failure reports status 1, while a usage error reports 2.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(QJsonDocument(layout).toJson()) < 0 || !out.flush()) {
    std::fprintf(stderr, "window_layout: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
