#pragma once

#include "gridkit/CellRange.h"
#include "gridkit/CellStyle.h"

#include <QAbstractTableModel>

#include <vector>

// The cells of a grid: row 0 and column 0 are the header row and column and
// hold cells like any other, so a covered cell may start in them. Every cell
// keeps its own style; the views read it directly through Style().
class CGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CGridModel(QObject* parent = nullptr);

    // Counts of data rows and columns; the header row and column come on top.
    void SetRowCount(int rows);
    void SetColCount(int cols);
    int RowCount() const { return m_rows; }
    int ColCount() const { return m_cols; }

    const CCellStyle& Style(int row, int col) const;
    // Applies style in override mode to every cell of range inside the grid.
    void ApplyStyle(const CCellRange& range, const CCellStyle& style);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::size_t Offset(int row, int col, int cols) const;
    void Resize(int rows, int cols);
    CCellStyle DefaultStyle(int row, int col) const;

    int m_rows = 0;
    int m_cols = 0;
    // (m_rows + 1) x (m_cols + 1) cells, row by row.
    std::vector<CCellStyle> m_cells;
};
