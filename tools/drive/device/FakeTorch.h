#pragma once

#include "drive/device/CallLog.h"
#include "platform/device/Torch.h"

namespace armavox {

/// As strict as a real camera: it gives light only to an app that has claimed it.
class FakeTorch final : public Torch {
public:
    explicit FakeTorch(CallLog& calls) : calls_(calls) {}

    void initialise() override;
    void release() override;
    bool exists() const override { return fitted_; }
    void turnOn() override;
    void turnOff() override;

    void remove() { fitted_ = false; }
    /// What the system does when an app exits.
    void reset() { claimed_ = lit_ = false; }
    bool claimed() const { return claimed_; }
    bool lit() const { return lit_; }

private:
    CallLog& calls_;
    bool fitted_ = true;
    bool claimed_ = false;
    bool lit_ = false;
};

} // namespace armavox
