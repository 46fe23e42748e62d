// The selected text, or else all the text of the page.
function () {
    return String(getSelection()) || (document.body?.innerText ?? "");
}
