#pragma once

// One capture path in the tray panel: its symbol, title and a one-line detail, and a status symbol
// that says whether the path is guarded. The status symbol is what a screen reader reads for the
// state ("Protected", "Off", "Needs attention"); the leading symbol only decorates and is painted.

#include <QColor>
#include <QString>
#include <QWidget>

class ElidedLabel;
class QLabel;
class SpringAnimation;
class ToneLabel;

enum class CoverageState { on, off, warning };

class CoverageRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int spacing = 10;
    static constexpr int symbolPointSize = 13;
    static constexpr int symbolWidth = 22;
    static constexpr int horizontalPadding = 6;
    static constexpr int verticalPadding = 5;
    static constexpr qreal cornerRadius = 6.0;

    CoverageRow(const QString& symbol, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setDetail(const QString& detail);
    void setState(CoverageState state);

    QString symbol() const { return m_symbol; }
    QString title() const;
    QString detail() const;
    CoverageState state() const { return m_state; }
    QLabel* statusLabel() const { return m_status; }

    static QString statusSymbol(CoverageState state);
    // What assistive technologies read for the state, localized.
    static QString statusLabel(CoverageState state);
    static QColor statusColor(CoverageState state, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateStatus();

    QString m_symbol;
    CoverageState m_state = CoverageState::on;
    ToneLabel* m_title;
    ElidedLabel* m_detail;
    QLabel* m_status;
    // The warning background's strength: 0 clear, 1 the full orange wash; moved by the spring.
    SpringAnimation* m_spring;
    double m_warning = 0.0;
};
