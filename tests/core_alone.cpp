// Linked with every object of tavok_core: builds only while the plain logic needs nothing of
// the application layer (the program-wide state) or of the windows.
int main()
{
    return 0;
}
