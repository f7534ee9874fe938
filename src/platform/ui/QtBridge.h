// For a host written in Qt: puts a control into its windows, and a canvas on its paint devices.
#pragma once

#include <memory>

#include "platform/ui/WinControl.h"

class QPaintDevice;
class QWidget;

// The widget behind a control. One without a parent may go into a Qt layout, which then sizes it.
// The control keeps owning the widget, and must be destroyed before the widget's Qt parent is.
QWidget* WidgetOf(TWinControl& control);

// The device is being painted on until the canvas is destroyed.
std::unique_ptr<TCanvas> CreateCanvas(QPaintDevice& device);
