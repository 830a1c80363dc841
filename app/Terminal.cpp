/*
 * Arguments and answers pass through the local 8-bit encoding.
 */
#include "Terminal.h"

#include <cstdio>

QStringList Terminal::Arguments(int argc, char** argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

void Terminal::Show(Stream stream, const QString& text)
{
    // The temporary bytes live until fputs returns, so the pointer stays valid.
    std::fputs(text.toLocal8Bit().constData(), stream == Stream::Error ? stderr : stdout);
}
