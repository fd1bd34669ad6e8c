#pragma once

// The largest size with the height-to-width `ratio` that fits into the box
// boxWidth × boxHeight. Placing the result inside the box is the caller's
// business. A square box takes the height-first branch.
void FitPicture(double boxWidth, double boxHeight, double ratio, double& width, double& height);
