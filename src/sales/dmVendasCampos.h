#pragma once
// The fields of the sales datasets as rows of data (name, kind, width, label, format, options, select
// expression): the datasets are declared from them and the update statements written from them.
#include "platform/db/Field.h"
#include <vector>

namespace vendas {

enum OpcaoCampo : unsigned {
    Obrigatorio = 1,
    SoLeitura = 2,
    NaoGravado = 4,     // joined or computed by the select: never written
    Calculado = 8,      // calculated by the dataset's OnCalcFields
    NaoDeclarado = 16,  // no field is declared: the column travels with the select's "*" and is written back
};
enum class Formato { Nenhum, Moeda, Taxa, Hora, Data };

struct CampoVenda {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    unsigned opcoes;
    Formato formato;
    const char* origem = "";   // select expression of a joined or computed column
};

const std::vector<CampoVenda>& CamposVenda();        // AVEC8501 and its joins
const std::vector<CampoVenda>& CamposVendaItem();    // AVEC85IT and its joins
const std::vector<CampoVenda>& CamposTabVenc();      // AFVT0101

// The display format of a format kind ("###,###,##0.00", "###,###,##0.00##", "hh:nn").
const char* TextoFormato(Formato f);

} // namespace vendas
