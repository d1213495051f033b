// The settings screen. Each change takes effect at once and is sent to the service at once.
#pragma once

#include "common/Screen.h"

namespace pelinor {

class SetupContainer : public PageSprite, public Singleton<SetupContainer> {
public:
    SetupContainer();

    void setPosition(double x, double y, Id id) override;

private:
    void onLoadComplete(const Xml& settings) override;
    void wireSlider(const char* name, double Data::*volume);
    void wireButtons();
    void change(int Data::*setting, int value);
    void send();
    void lightButtons();
};

} // namespace pelinor
