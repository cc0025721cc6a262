// The SDL2 window backend lives in this folder; it is the only code that
// includes SDL headers.
