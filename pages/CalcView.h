#pragma once

#include <QWidget>

class CCalcVars;
class CJPGCtrl;
class CContView;
class CMainFrame;
class QLabel;
class QStackedWidget;

// The right pane: the banner with the title of the current contents entry
// above the page itself. Presentation pages show their picture; the
// calculation pages follow in their own view.
class CCalcView : public QWidget
{
    Q_OBJECT

public:
    explicit CCalcView(CCalcVars& vars, QWidget* parent = nullptr);

    void SetMainFrame(CMainFrame* frame) { m_frame = frame; }
    void SetContentsView(CContView* contents);

    // Shows page 0..55 of the current contents entry and names it in the
    // status bar.
    void ShowPage(int page);
    // The presentation page the picture shows; it stays on the last one
    // while a calculation page is shown.
    int GetPictureIndex() const;
    // Recalculates the results and shows the current values.
    void UpdateValueCells(bool store, int valueCell);

    QString BannerText() const;

private:
    // The page without the status bar text, which appears only once the
    // user has moved.
    void Present(int page);

    CCalcVars& m_vars;
    CMainFrame* m_frame = nullptr;
    CContView* m_contents = nullptr;
    QLabel* m_banner = nullptr;
    QStackedWidget* m_stack = nullptr;
    CJPGCtrl* m_picture = nullptr;
    QLabel* m_calculation = nullptr;
};
