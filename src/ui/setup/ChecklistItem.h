#pragma once

// One line of the Setup checklist: a status symbol (a green check when the line is satisfied, an
// empty circle while not), the line's title with a short detail under it, and at the trailing edge
// the one control that fixes the line, shown only while the line is not done. A line that becomes
// done lets its control fade out with the window's spring.

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

class ChecklistDetailLabel;
class QPainter;
class QPushButton;
class SpringAnimation;
class ToneLabel;

// The status symbol. A screen reader reads "Done" or "Not done yet"; the picture itself is painted
// in the palette's colours of the moment, sharp at every device pixel ratio.
class ChecklistStatusSymbol : public QLabel
{
    Q_OBJECT

public:
    static constexpr int size = 17;

    explicit ChecklistStatusSymbol(QWidget* parent = nullptr);

    bool isDone() const { return m_done; }
    void setDone(bool done);
    QString symbolName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSymbol(QPainter& painter, bool done, qreal shown);

    bool m_done = false;
    // The replace transition between the two symbols: 0 just changed, 1 done.
    SpringAnimation* m_replace;
    qreal m_replaceProgress = 1.0;
};

class ChecklistItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int textSpacing = 2;
    static constexpr int minimumGap = 8;
    static constexpr int symbolTopPadding = 1;

    explicit ChecklistItem(const QString& title, QWidget* parent = nullptr);

    bool isDone() const { return m_symbol->isDone(); }
    void setDone(bool done);
    QString title() const;
    // The whole detail, as a screen reader reads it.
    QString detail() const;
    // Details wrap onto as many lines as they need.
    void setDetail(const QString& detail);
    // A detail made of a path put into `format` ("%1", "%1 (made with the first screenshot)"): the
    // path stays on one line, shortened in the middle where it is too long (its start and its end
    // say which folder it is), and the rest of the text wraps after it.
    void setPathDetail(const QString& path, const QString& format);
    // The control shown while the line is not done; the item takes it. None: the line has nothing
    // to offer (the fact is the desktop's, not ours to change).
    void setAction(QPushButton* action);
    QPushButton* action() const { return m_action; }
    // Whether the line offers its control while not done (true unless set otherwise): a check still
    // running, or a fact nothing of ours can change, offers none.
    void setOffersAction(bool offers);
    // Whether the control is shown and meant to stay (one fading out is not).
    bool showsAction() const;

    ChecklistStatusSymbol* statusSymbol() const { return m_symbol; }
    ToneLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const;

private:
    bool wantsAction() const;
    void updateAction(bool animated);

    ChecklistStatusSymbol* m_symbol;
    ToneLabel* m_title;
    ChecklistDetailLabel* m_detail;
    QPushButton* m_action = nullptr;
    bool m_offersAction = true;
    // The running fade of the control, if any.
    QPointer<SpringAnimation> m_fade;
};
