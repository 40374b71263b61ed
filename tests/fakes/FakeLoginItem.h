#pragma once

#include "platform/LoginItem.h"

// A LoginItem kept in memory; tests can make registration fail.
class FakeLoginItem final : public LoginItem
{
public:
    bool isEnabled() const override { return m_enabled; }
    bool registerItem(QString* error = nullptr) override;
    bool unregisterItem(QString* error = nullptr) override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setFails(bool fails) { m_fails = fails; }
    int registerCalls() const { return m_registerCalls; }
    int unregisterCalls() const { return m_unregisterCalls; }

private:
    bool m_enabled = false;
    bool m_fails = false;
    int m_registerCalls = 0;
    int m_unregisterCalls = 0;
};
