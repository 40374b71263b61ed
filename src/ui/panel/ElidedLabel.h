#pragma once

// A one-line label that shortens its text with an ellipsis where the text does not fit, in the
// middle by default (a folder path keeps its start and its end). The whole text stays its
// accessible name and its tooltip when shortened.

#include "ui/panel/ToneLabel.h"

class ElidedLabel : public ToneLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(Tone tone, Qt::TextElideMode mode = Qt::ElideMiddle, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    // The whole text as the tooltip also when it fits (a name that the user may want to read
    // again without its truncation being the cue).
    void setAlwaysShowsFullTextAsToolTip(bool always);
    QString fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    Qt::TextElideMode m_mode;
    QString m_fullText;
    bool m_alwaysShowsToolTip = false;
};
