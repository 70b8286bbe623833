// Placeholder translation unit for a shared library whose areas have no sources yet.
