// The host program's own names, which the libraries' names must not clash with.
double g_pi = 3.14159;
int g_precision = 7;
int convertNumber(int x) {
    return x;
}
