#pragma once

#include <QString>

// The application's registration to start when the user logs in.
class LoginItem
{
public:
    virtual ~LoginItem() = default;

    // True only when the application is registered and the registration is in force.
    virtual bool isEnabled() const = 0;
    // Register or remove the registration. False, with a reason in *error, when it failed.
    virtual bool registerItem(QString* error = nullptr) = 0;
    virtual bool unregisterItem(QString* error = nullptr) = 0;
};
