#pragma once

#include "platform/LoginItem.h"

// A LoginItem kept in memory; while failing, registering and removing it fail.
class FakeLoginItem final : public LoginItem
{
public:
    bool isEnabled() const override { return m_enabled; }
    bool registerItem(QString* error = nullptr) override;
    bool unregisterItem(QString* error = nullptr) override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setFailing(bool failing) { m_failing = failing; }
    int registerCount() const { return m_registerCount; }
    int unregisterCount() const { return m_unregisterCount; }

private:
    bool m_enabled = false;
    bool m_failing = false;
    int m_registerCount = 0;
    int m_unregisterCount = 0;
};
