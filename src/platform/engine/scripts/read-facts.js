// Nothing for the engine's own error page.
function () {
    if (location.protocol === "chrome-error:")
        return null;
    const { title, contentType, characterSet, lastModified } = document;
    const size = performance.getEntriesByType("navigation")[0]?.decodedBodySize ?? 0;
    return { title, contentType, characterSet, lastModified, size };
}
