#pragma once

// One privacy fact of the privacy pane: a symbol, a title with its detail under it, and a green
// check that a screen reader reads as "Guaranteed".

#include <QString>
#include <QWidget>

class QLabel;
class ToneLabel;

class PrivacyFact : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int checkSize = 16;

    PrivacyFact(const QString& symbol, const QString& title, const QString& detail,
                QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    ToneLabel* titleLabel() const { return m_title; }
    ToneLabel* detailLabel() const { return m_detail; }
    QLabel* checkLabel() const { return m_check; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintSymbols();

    QString m_symbol;
    QLabel* m_icon;
    ToneLabel* m_title;
    ToneLabel* m_detail;
    QLabel* m_check;
};
