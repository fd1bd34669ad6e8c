#include "tools/picturegen/Expression.h"

#include "tools/picturegen/SourceError.h"

namespace
{
class CEvaluator
{
public:
    CEvaluator(const QString& text, const QHash<QString, double>& names) : m_text(text), m_names(names) {}

    double Run()
    {
        const double value = Sum();
        if (m_pos < m_text.size())
            throw CFormulaError(QStringLiteral("unexpected '%1' in expression").arg(m_text.at(m_pos)), m_pos);
        return value;
    }

private:
    QChar Peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : QChar(); }

    double Sum()
    {
        double value = Product();
        while (Peek() == u'+' || Peek() == u'-')
            value = m_text.at(m_pos++) == u'+' ? value + Product() : value - Product();
        return value;
    }

    double Product()
    {
        double value = Factor();
        while (Peek() == u'*' || Peek() == u'/')
            value = m_text.at(m_pos++) == u'*' ? value * Factor() : value / Factor();
        return value;
    }

    double Factor()
    {
        const qsizetype start = m_pos;
        if (Peek() == u'-')
        {
            ++m_pos;
            return -Factor();
        }
        if (Peek() == u'(')
        {
            ++m_pos;
            const double value = Sum();
            if (Peek() != u')')
                throw CFormulaError(QStringLiteral("')' missing"), m_pos);
            ++m_pos;
            return value;
        }
        if (Peek().isDigit() || Peek() == u'.')
        {
            while (Peek().isDigit() || Peek() == u'.')
                ++m_pos;
            bool ok = false;
            const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
            if (!ok)
                throw CFormulaError(QStringLiteral("bad number"), start);
            return value;
        }
        if (Peek().isLetter() || Peek() == u'_')
        {
            while (Peek().isLetterOrNumber() || Peek() == u'_')
                ++m_pos;
            const QString name = m_text.mid(start, m_pos - start);
            const auto it = m_names.find(name);
            if (it == m_names.end())
                throw CFormulaError(QStringLiteral("unknown name '%1'").arg(name), start);
            return *it;
        }
        throw CFormulaError(m_pos < m_text.size()
                                ? QStringLiteral("unexpected '%1' in expression").arg(Peek())
                                : QStringLiteral("expression ends too early"),
                            m_pos);
    }

    const QString& m_text;
    const QHash<QString, double>& m_names;
    qsizetype m_pos = 0;
};
} // namespace

double EvaluateExpression(const QString& text, const QHash<QString, double>& names)
{
    return CEvaluator(text, names).Run();
}
