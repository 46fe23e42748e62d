// The text of the body as it is shown.
function () {
    return String(document.body?.innerText ?? "");
}
