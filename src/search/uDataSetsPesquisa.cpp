#include "search/uDataSetsPesquisa.h"

TDataSetsPesquisa& DataSetsPesquisa()
{
    static TDataSetsPesquisa d;
    return d;
}

void TDataSetsPesquisa::Solta(const db::DataSet& ds)
{
    ParaCadaMembro([&](const char*, db::DataSet*& membro) {
        if (membro == &ds)
            membro = nullptr;
    });
}
