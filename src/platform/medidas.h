#pragma once
// The window layouts of the program were measured in twips; 15 twips make a pixel.

constexpr int PixelesDeTwips(int twips) { return twips / 15; }
