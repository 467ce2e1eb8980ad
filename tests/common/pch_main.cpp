// Compiles the shared precompiled header of the test programs; runs nothing.
int main() { return 0; }
