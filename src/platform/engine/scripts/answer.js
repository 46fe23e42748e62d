// Does nothing. Its result shows that the page is not stuck in a script of its own.
function () {
    return true;
}
