// Puts texts around the text of an anchor that read-links.js has kept. Another document has none.
function (key, index, before, after, title) {
    const anchor = globalThis[Symbol.for(key)]?.[index];
    if (!anchor)
        return;
    anchor.innerText = before + anchor.innerText + after;
    if (title !== null)
        anchor.title = title;
}
