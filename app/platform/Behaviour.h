// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Base of everything that lives on the frame clock: scene controllers, service components,
// spinners. The loop calls start() once before the object's first frame, then update() every
// frame and fixedUpdate() at every fixed tick while isActive() holds.
class Behaviour : public QObject
{
    Q_OBJECT
public:
    explicit Behaviour(QObject *parent = nullptr);
    ~Behaviour() override;

    virtual void start() { }
    virtual void update(double /*dt*/) { }
    virtual void fixedUpdate(double /*dt*/) { }

    // Panels override this so their controllers tick only while shown.
    virtual bool isActive() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool hasStarted() const { return m_started; }

private:
    friend class FrameLoop;
    bool m_enabled = true;
    bool m_started = false;
};
