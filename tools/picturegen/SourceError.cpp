#include "tools/picturegen/SourceError.h"

CSourceError::CSourceError(const QString& message, const QString& file, int line, int column)
    : std::runtime_error(message.toStdString()), m_message(message), m_file(file), m_line(line),
      m_column(column)
{
}

QString CSourceError::Where() const
{
    if (m_file.isEmpty())
        return {};
    if (m_line <= 0)
        return m_file;
    if (m_column <= 0)
        return QStringLiteral("%1:%2").arg(m_file).arg(m_line);
    return QStringLiteral("%1:%2:%3").arg(m_file).arg(m_line).arg(m_column);
}

QString CSourceError::Describe() const
{
    const QString where = Where();
    return where.isEmpty() ? m_message : where + QStringLiteral(": ") + m_message;
}

CFormulaError::CFormulaError(const QString& message, qsizetype offset)
    : std::runtime_error(message.toStdString()), m_message(message), m_offset(offset)
{
}
