// Entry point: runs the game until it quits.
int main() { return 0; }
