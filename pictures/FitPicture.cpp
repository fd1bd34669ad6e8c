#include "pictures/FitPicture.h"

void FitPicture(double boxWidth, double boxHeight, double ratio, double& width, double& height)
{
    // The first guess fills the box's shorter side; if that overshoots the
    // other side, the other side decides.
    if (boxHeight > boxWidth)
    {
        width = boxWidth;
        height = boxWidth * ratio;
        if (height > boxHeight)
        {
            height = boxHeight;
            width = boxHeight / ratio;
        }
    }
    else
    {
        height = boxHeight;
        width = boxHeight / ratio;
        if (width > boxWidth)
        {
            width = boxWidth;
            height = boxWidth * ratio;
        }
    }
}
