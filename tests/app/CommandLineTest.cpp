/*
 * Runs the program as a process and checks that it answers --help and --version and refuses
 * unknown options and arguments, each case with and without a display. initTestCase captures the
 * help text once. It is the expected output of the help cases and the expected tail of every
 * refusal's standard error.
 */
#include <QTest>

#include "cmake/ProgramIdentity.h"
#include "tests/app/ProgramProcess.h"

// The program takes --help and --version and refuses everything else; it answers them with
// or without a display, before it opens a window.

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Help = RunToEnd({QStringLiteral("--help")}, EnvironmentWithoutDisplay()).Out;
  }

  void theHelpNamesTheProgramAndItsOptions() {
    QVERIFY2(Help.startsWith(QStringLiteral("Usage: trilife")), qPrintable(Help));
    QVERIFY2(Help.contains(QStringLiteral("--help")), qPrintable(Help));
    QVERIFY2(Help.contains(QStringLiteral("--version")), qPrintable(Help));
  }

  void answersAndRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("refusal");  // the line before the usage on stderr

    // A reference to the field filled in initTestCase, which QtTest runs before any data function.
    const QString& help = Help;
    const QString version = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(ProgramName),
                                                          QString::fromLatin1(ProgramVersion));
    struct TCase {
      const char* Name;
      QStringList Arguments;
      int ExitCode;
      QString Out;
      QString Refusal;
    };
    // The case of --help beside an unknown option checks that the refusal wins over the help.
    const TCase cases[] = {
        {"--help", {QStringLiteral("--help")}, 0, help, {}},
        {"-h", {QStringLiteral("-h")}, 0, help, {}},
        {"--version", {QStringLiteral("--version")}, 0, version, {}},
        {"-v", {QStringLiteral("-v")}, 0, version, {}},
        {"an unknown option",
         {QStringLiteral("--frobnicate")},
         2,
         {},
         QStringLiteral("trilife: Unknown option 'frobnicate'.")},
        {"--help beside an unknown option",
         {QStringLiteral("--help"), QStringLiteral("--frobnicate")},
         2,
         {},
         QStringLiteral("trilife: Unknown option 'frobnicate'.")},
        {"an argument",
         {QStringLiteral("board.txt")},
         2,
         {},
         QStringLiteral("trilife: Unexpected argument 'board.txt'.")},
        // Nor does it take Qt's own options: its only input is its windows.
        {"Qt's -platform",
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         2,
         {},
         QStringLiteral("trilife: Unknown option 'platform'.")},
    };
    // Every case runs twice, with and without a display: eight cases give sixteen rows.
    for (const bool withDisplay : {false, true}) {
      for (const TCase& c : cases) {
        QTest::addRow("%s, %s", c.Name, withDisplay ? "with a display" : "without a display")
            << c.Arguments << withDisplay << c.ExitCode << c.Out << c.Refusal;
      }
    }
  }
  void answersAndRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, withDisplay);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, refusal);

    // A program that took the arguments for nothing would open its window and not end.
    const TFinishedRun run = RunToEnd(
        arguments, withDisplay ? OffscreenEnvironment() : EnvironmentWithoutDisplay(), 10000);
    // A run that did not end fails here, before any status or output is compared.
    QVERIFY2(run.Finished, "the program went on running");
    QCOMPARE(run.Status, QProcess::NormalExit);
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.Out, out);
    // Standard error must be empty when the program answers; when it refuses, it must hold exactly
    // the refusal line, a newline and the whole help.
    QCOMPARE(run.Errors, refusal.isEmpty() ? QString() : refusal + QLatin1Char('\n') + Help);
  }

 private:
  // Filled once, from a run without a display, and compared against the other runs.
  QString Help;  // what --help prints
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
