// Tells whether the document can be edited now; the page's own scripts may have changed that.
function () {
    return document.designMode === "on";
}
