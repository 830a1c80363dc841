#pragma once

#include <optional>

#include <QCoreApplication>

// Bandivo's command line: --help, --help-all, --version, and Qt's own options, which are left
// to the application object. Help, the version and mistakes are answered on the terminal before
// any display is opened, so that they work where there is none.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The exit code once the command line has been answered on the terminal; nothing when the
    // window is to open.
    static std::optional<int> answerOnTerminal(int argc, char** argv);
};
