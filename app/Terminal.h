#pragma once

#include <QString>
#include <QStringList>

// Where the command line is read from and answered to, which differs by platform: a program of
// the Windows desktop has no terminal of its own, and reads its arguments as wide characters.
namespace Terminal {

enum class Stream { Output, Error };

// The program's arguments, the program's own name first, as the user typed them; on Windows,
// /? as the -? that asks for help there.
QStringList Arguments(int argc, char** argv);

// Shows the whole text where the user who started the program reads it; a message ends with a
// line break.
void Show(Stream stream, const QString& text);

} // namespace Terminal
