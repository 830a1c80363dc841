#pragma once

#include <optional>

#include <QCoreApplication>

// Bandivo's command line: --help, --help-all, --version, and Qt's own options, which are left
// to the application object. Help, the version and mistakes in Bandivo's own options are
// answered on the terminal before any display is opened, so that they work where there is none.
//
// Which options Qt takes depends on its version and on the platform it runs on (the X11
// platform alone takes -nograb or -visual), so no list here decides it: an option with a single
// dash that Bandivo does not know goes to Qt, with the argument after it should that be its
// value, and once the application object has taken what it knows, whatever is left is a mistake.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The exit code once the command line has been answered on the terminal; nothing when the
    // window is to open.
    static std::optional<int> answerOnTerminal(int argc, char** argv);

    // Once the application object exists and has taken its own options from the command line:
    // the exit code for a mistake in what is left, reported on the terminal; nothing when none.
    static std::optional<int> refuseWhatQtLeft();
};
