#pragma once

#include "gridkit/GridWidget.h"
#include "navigation/Navigator.h"

class CCalcView;
class CMainFrame;

// The contents list of the left pane: one line per contents entry, the
// current entry in dark red. Clicks and four keys move through the pages.
class CContView : public CGridWidget
{
    Q_OBJECT

public:
    explicit CContView(QWidget* parent = nullptr);

    void SetMainFrame(CMainFrame* frame);
    void SetPageView(CCalcView* pageView) { m_pageView = pageView; }

    int GetCurrentEntry() const { return m_navigator.GetCurrentEntry(); }

    void NextChapter();
    void PreviousChapter();
    void NextPage();
    void PreviousPage();

    void SetEntryHighlight(int entry, bool on);

    static constexpr int kRowCount = 50;
    static const QColor kHighlight;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutColumns();
    void OnCellClicked(int row, int col);
    // Runs a move of the navigator, then moves the highlight and shows the page.
    template <typename Move> void Navigate(Move move);

    CMainFrame* m_frame = nullptr;
    CCalcView* m_pageView = nullptr;
    CNavigator m_navigator;
};
