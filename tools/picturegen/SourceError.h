#pragma once

#include <QString>

#include <stdexcept>

// A fault in a picture source or in the generator's surroundings (a missing
// font file, an unwritable folder). Carries where it was found, so that the
// author of a drawing can go straight to the line.
class CSourceError : public std::runtime_error
{
public:
    explicit CSourceError(const QString& message, const QString& file = {}, int line = 0, int column = 0);

    QString Where() const;
    QString Message() const { return m_message; }
    // "file:line:column: message", as compilers print it.
    QString Describe() const;

private:
    QString m_message;
    QString m_file;
    int m_line;
    int m_column;
};

// A fault inside a formula markup string; the offset is the position in that
// string, which the caller turns into a file position.
class CFormulaError : public std::runtime_error
{
public:
    CFormulaError(const QString& message, qsizetype offset);

    QString Message() const { return m_message; }
    qsizetype Offset() const { return m_offset; }

private:
    QString m_message;
    qsizetype m_offset;
};
