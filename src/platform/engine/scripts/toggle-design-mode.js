// Tells whether the document can be edited now.
function () {
    document.designMode = document.designMode === "on" ? "off" : "on";
    return document.designMode === "on";
}
