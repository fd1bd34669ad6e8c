#include "pages/CalcView.h"

#include "app/MainFrame.h"
#include "app/StringTable.h"
#include "model/CalcVars.h"
#include "navigation/ContView.h"
#include "navigation/ContentsTable.h"
#include "pictures/JpgCtrl.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

CCalcView::CCalcView(CCalcVars& vars, QWidget* parent) : QWidget(parent), m_vars(vars)
{
    m_banner = new QLabel(this);
    QFont bold = m_banner->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_banner->setFont(bold);
    m_banner->setContentsMargins(6, 4, 6, 4);

    m_picture = new CJPGCtrl(this);
    m_picture->CreateCtrl(this, 2000);
    m_calculation = new QLabel(this);
    m_calculation->setAlignment(Qt::AlignCenter);
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_picture);
    m_stack->addWidget(m_calculation);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_banner);
    layout->addWidget(m_stack, 1);
    setFocusPolicy(Qt::StrongFocus);
}

void CCalcView::SetContentsView(CContView* contents)
{
    m_contents = contents;
    Present(m_picture->GetPage());
}

void CCalcView::ShowPage(int page)
{
    Present(page);
    if (m_frame)
        m_frame->SetPageText(LoadString(str::PageText).arg(page + 1));
}

void CCalcView::Present(int page)
{
    if (page < kPresentationPages)
    {
        m_stack->setCurrentWidget(m_picture);
        m_picture->SetPage(page);
    }
    else
    {
        m_calculation->setText(LoadString(str::PageText).arg(page + 1));
        m_stack->setCurrentWidget(m_calculation);
    }
    if (m_contents)
    {
        const std::string_view title = Entry(m_contents->GetCurrentEntry()).title;
        m_banner->setText(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }
}

int CCalcView::GetPictureIndex() const
{
    return m_picture->GetPage();
}

void CCalcView::UpdateValueCells(bool, int)
{
    m_vars.RecalculateAll();
}

QString CCalcView::BannerText() const
{
    return m_banner->text();
}
