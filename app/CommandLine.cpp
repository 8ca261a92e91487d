/*
 * Converts argv to Qt strings and passes them to a QCommandLineParser that knows only the help and
 * version options. The usage text is built once, before parsing, so a refusal and the help print
 * the same text. A parse error or a stray argument wins over a help or version option on the same
 * line, because the refusal is checked first.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "cmake/ProgramIdentity.h"

namespace {

// Returned after any refusal; 0 marks an answer.
constexpr int ExitRefused = 2;

void Print(std::FILE* stream, const QString& text) {
  // Converts to the locale's encoding and flushes at once, since the caller returns an exit code
  // right after printing.
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  // Only the program's own name: there is nothing to answer, so the parser is skipped and the
  // program runs.
  if (arguments.size() < 2) {
    return std::nullopt;
  }

  QCommandLineParser parser;
  // "-platform" is one unknown option, not seven unknown letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QString::fromUtf8(ProgramTitle) + QStringLiteral(": ") + QStringLiteral(TRILIFE_DESCRIPTION) +
      QStringLiteral(".\nIt opens its window and takes no other input."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  // Before the application object exists the parser cannot know the program's name.
  const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                  QString::fromLatin1(ProgramName));

  QString refusal;
  // parse, not process, so an unknown option becomes error text here instead of Qt printing and
  // exiting on its own.
  if (!parser.parse(arguments)) {
    refusal = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  if (!refusal.isEmpty()) {
    Print(stderr, QString::fromLatin1(ProgramName) + QStringLiteral(": ") + refusal +
                      QLatin1Char('\n') + usage);
    return ExitRefused;
  }
  if (parser.isSet(help)) {
    Print(stdout, usage);
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(ProgramName),
                                                QString::fromLatin1(ProgramVersion)));
    return 0;
  }
  return std::nullopt;
}
