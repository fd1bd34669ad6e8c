#pragma once

#include "tools/picturegen/DrawingStyle.h"
#include "tools/picturegen/FormulaTypesetter.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>

class CFontSet;
class CVectorPicture;

// Runs the drawing language (see tools/picturegen/README.md) onto a picture.
// One interpreter draws one picture; `include` shares its state.
class CDrawingInterpreter
{
public:
    // `sourceRoot` is the folder that `include` paths start from.
    CDrawingInterpreter(const CFontSet& fonts, const QString& sourceRoot, CVectorPicture& picture);

    void SetText(const QString& name, const QString& value);

    // Throw CSourceError naming the file, line and column of a fault.
    void RunFile(const QString& relativePath);
    void RunSource(const QString& source, const QString& fileName);

private:
    struct defStcToken
    {
        QString text;
        int column = 0;
        bool quoted = false;
    };
    struct defStcStatement
    {
        QString file;
        int line = 0;
        QString keyword;
        std::vector<defStcToken> arguments;
        std::vector<std::pair<defStcToken, defStcToken>> options; // key, value
    };

    std::vector<defStcToken> Tokenize(const QString& line, const QString& file, int lineNumber) const;
    void Execute(const defStcStatement& statement);
    defStcDrawStyle StyleFor(const defStcStatement& statement) const;
    void ApplyOptions(defStcDrawStyle& style, const defStcStatement& statement) const;

    double Number(const defStcStatement& statement, const defStcToken& token) const;
    QPointF Point(const defStcStatement& statement, std::size_t index) const;
    QString String(const defStcStatement& statement, const defStcToken& token) const;
    void ExpectArguments(const defStcStatement& statement, std::size_t count, const QString& form) const;
    [[noreturn]] void Fail(const defStcStatement& statement, const defStcToken& token, const QString& message,
                           qsizetype offset = 0) const;

    void DrawClosed(const QPainterPath& path, const defStcDrawStyle& style);
    void DrawOpen(const QPainterPath& path, const defStcDrawStyle& style);
    void DrawArrow(QPointF from, QPointF to, const defStcDrawStyle& style);
    void DrawDimension(const defStcStatement& statement, const defStcDrawStyle& style);
    void PlaceLettering(const defStcFormulaBox& box, QPointF at, const defStcDrawStyle& style);
    defStcFormulaBox TextBox(const QString& text, const defStcDrawStyle& style) const;
    defStcFormulaBox FormulaBox(const defStcStatement& statement, const defStcToken& token,
                                const defStcDrawStyle& style) const;

    const CFontSet& m_fonts;
    QString m_root;
    CVectorPicture& m_picture;
    defStcDrawStyle m_style;
    QPointF m_origin;
    QHash<QString, double> m_numbers;
    QHash<QString, QString> m_texts;
    QStringList m_includeStack;
};
