#pragma once

struct Modelo;

// Failed writes reach the user as a message box naming the file.
void InstalaAvisoErrores(Modelo& m);
