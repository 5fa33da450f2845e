// Entry point; the application shell replaces this as it grows.
int main() { return 0; }
