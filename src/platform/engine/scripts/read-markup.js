// The document as it stands now, which for a page still loading is as far as it has come.
function () {
    const root = document.documentElement;
    return root ? root.outerHTML : null;
}
