// The display lists of the fiscal operation's coded columns, as one table of data: the columns, their own
// pairs or the shared domain, the text of any other code and the entry rule. quOperacao's after-open puts
// them on the fields its statement brought.
#include "fiscal/uOperacoesListas.h"
#include "shared/uGlobal.h"
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

using Pares = std::vector<std::pair<const char*, const char*>>;

// One row groups the columns that share a list. Reading a code tries pares, then dominio, then
// outros; entrada decides how an edited text goes back to a stored value. Rows are built by
// position, so the member order here is the order of the initialisers in ListasOperacao, and a row
// may stop early and take the defaults. A column belongs in a single row: ListaDaColuna stops at
// the first row that has it, while LigarListasOperacao would let a later row replace the display
// handler.
struct ListaOperacao {
    // Written in upper case without spaces: ListaDaColuna upper-cases the name it is given and
    // then compares exactly, so a lower-case entry here would not be found.
    QStringList colunas;
    Pares pares;                                  // looked at first
    const char* dominio = nullptr;                // the shared domain for a code the pairs do not name
    const char* outros = nullptr;                 // the text of any other code ("" when none)
    // With Nenhuma the edited text itself is the value, and LigarListasOperacao installs no
    // OnSetText on the column.
    EntradaLista entrada = EntradaLista::Nenhuma;
};

// Kept apart from the big table because the PIS and COFINS columns show the same list. The codes
// are two-character texts: "01" finds its line, but a numeric 1 reaches the lookup as "1", matches
// nothing and shows blank.
const Pares& ParesCSTPisCofins()
{
    // A local static is built on the first call, so it is ready when ListasOperacao copies these
    // pairs into its own row, whatever the order of initialisation between files.
    static const Pares t{
        {"01", "01 - Operação Tributável com Alíquota Básica"},
        {"02", "02 - Operação Tributável com Alíquota Diferenciada"},
        {"03", "03 - Operação Tributável com Alíquota por Unidade de Medida de Produto"},
        {"04", "04 - Operação Tributável Monofásica - Revenda a Alíquota Zero"},
        {"05", "05 - Operação Tributável por Substituição Tributária"},
        {"06", "06 - Operação Tributável a Alíquota Zero"},
        {"07", "07 - Operação Isenta da Contribuição"},
        {"08", "08 - Operação sem Incidência da Contribuição"},
        {"09", "09 - Operação com Suspensão da Contribuição"},
        {"49", "49 - Outras Operações de Saída"},
        {"50", "50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
        {"51", "51 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
        {"52", "52 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
        {"53", "53 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
        {"54", "54 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
        {"55", "55 - Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
        {"56", "56 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
        {"60", "60 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
        {"61", "61 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno"},
        {"62", "62 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
        {"63", "63 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
        {"64", "64 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
        {"65", "65 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
        {"66", "66 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
        {"67", "67 - Crédito Presumido - Outras Operações"},
        {"70", "70 - Operação de Aquisição sem Direito a Crédito"},
        {"71", "71 - Operação de Aquisição com Isenção"},
        {"72", "72 - Operação de Aquisição com Suspensão"},
        {"73", "73 - Operação de Aquisição a Alíquota Zero"},
        {"74", "74 - Operação de Aquisição sem Incidência da Contribuição"},
        {"75", "75 - Operação de Aquisição por Substituição Tributária"},
        {"98", "98 - Outras Operações de Entrada"},
        {"99", "99 - Outras Operações"},
    };
    return t;
}

// Hands out a reference to one table that lives until the program ends. The field handlers
// installed by LigarListasOperacao keep references to its rows, and ListaDaColuna returns pointers
// into it, so returning a copy or changing the vector after it is built would leave them dangling.
const std::vector<ListaOperacao>& ListasOperacao()
{
    // Each row gives columns, pairs, domain, text for other codes and entry rule, with nullptr
    // holding the place of a part it skips. Pairs beat the domain: for OFICMSZERO "N" reads "Não
    // Calcular ICMS", whatever SIMNAO has for it. For OFSOMARFRETE "V" comes from the pair and "S"
    // from SIMNAO. For OFISENTOIE "C" reads "Cadastro", and any other code, null included, reads
    // "Nenhum". The literals are UTF-8 and have to stay so, since Texto decodes them with
    // fromUtf8.
    static const std::vector<ListaOperacao> t{
        // ---- the lists the operation has always shown
        {{"SERVICO"}, {{"S", "Sim"}, {"N", "Não"}}},
        {{"CON_REV"}, {{"C", "Consumo"}, {"R", "Revenda"}}},
        {{"ASSUME_ICMS_SN", "BASE_CALC_IPI", "OFICMSDESCONTO", "OFIPIFRETE", "OFIPIDESCONTO", "OFIPISEGURO",
          "OFIPIOUTROS"},
         {{"S", "Sim"}, {"N", "Não"}, {"B", "Base Substituição"}, {"A", "Apenas de Substituição"}}},
        // ---- switches
        {{"OFEXCLUIRPEDIDO", "OFMENSAGEMITEM", "OFCARNE", "OFGERACAIXA", "OFTEF", "OFCREDITO", "OFGERARPARCELAS",
          "OFIESUBSTITUTO", "OFPAUTAFISCAL", "OFPERMITEICMSCREDITO", "OFINTERNET", "OFNAOCONTRIBUINTEIPI",
          "OFSOMARFCPNOICMS", "OFCALCAPROXIMP", "OFTRIANGULAR", "OFGIASOMAIPIEXCLUIDAS", "OFGIASOMASTEXCLUIDAS",
          "OFGIASOMAFRETEEXCLUIDAS", "OFGIASOMADESPESASSEXCLUIDAS", "OFGIASOMASEGUROEXCLUIDAS",
          "OFGIASOMAVALORCONTABIL"},
         {}, "SIMNAO"},
        {{"OFICMSZERO"},
         {{"S", "Sim"}, {"N", "Não Calcular ICMS"}, {"C", "Cálculo Padrão"}, {"X", "X na Impressão"},
          {"0", "0 na Impressão"}, {"T", "Totalizador ICMS/BCI Zero"}, {"D", "Desoneração ICMS"}},
         "SIMNAO"},
        {{"OFSOMARFRETE"}, {{"V", "Ver Tipo Frete"}}, "SIMNAO"},
        {{"OFCALCIRRF", "OFCALCINSS", "OFCALCCOFINS", "OFCALCISSQN", "OFCALCPIS", "OFCALCCSLL"}, {}, "CALCULODESTACADO"},
        {{"VAL_ITEM_IPI"}, {{"S", "S - Sim %"}, {"P", "P - Selo"}, {"N", "N - Não"}, {"A", "A - Assume Digitação"}}},
        {{"OFICMSFRETE", "OFICMSSEGURO", "OFICMSOUTROS"},
         {{"S", "Sim"}, {"N", "Não"}, {"I", "ICMS e Substituição"}, {"A", "Apenas de Substituição"}}},
        {{"OFCALCPISBASE", "OFCALCCOFINSBASE"},
         {{"I", "I - Total + IPI"}, {"T", "T - Total do Item"}, {"V", "V - Venda - Custo"}, {"C", "C - Composta"},
          {"D", "D - Destaque Não-Cumulativo"}, {"R", "R - Com Redução de ICMS"}}},
        {{"OFENQUADRAIPI", "OFENQUADRAICMS"},
         {{"I", "I - Isento"}, {"O", "O - Outro"}, {"A", "A - Assume Enquadramento"}, {"M", "M - Imune"},
          {"S", "S - Saldo Isento"}, {"N", "N - Nenhum"}}},
        {{"OFENQUADRAICMSRED"}, {{"I", "I - Isento"}, {"O", "O - Outro"}, {"N", "N - Nenhum"}}},
        {{"OFCUPOMFISCAL"},
         {{"A", "A - Apenas Funcionário"},
          {"B", "B - Baixa Crediário"},
          {"C", "C - Acerto de Produção"},
          {"D", "D - Utilizar Descrição Comercial Produto"},
          {"E", "E - ECF e Funcionário"},
          {"F", "F - NF Paulista"},
          {"G", "G - PIS/COFINS da Classificação Fiscal"},
          {"H", "H - Não Gerar Ordem de Produção"},
          {"S", "S - ECF"},
          {"N", "N - Exceto ECF"},
          {"I", "I - Inativo"},
          {"V", "V - Vendedores"},
          {"P", "P - Pagamento Com Vale (ECF)"},
          {"T", "T - Tabela Vcto. Obrigatória"},
          {"Z", "Z - Apagar Tabela Vcto."},
          {"L", "L - Liberar Quantidade PV"},
          {"M", "M - Mensagem de Retenção Personalizada"},
          {"X", "X - Mensagem de Devolução Personalizada"},
          {"U", "U - Atualiza Preço (Entradas)"},
          {"O", "O - Não somar NF em Produtos/Serviços"},
          {"Y", "Y - Persiste Operação no Cupom"},
          {"R", "R - Zerar IRRF inferior a R$10,00"},
          {"J", "J - Entrada com Documento de Arrecadação Referenciado"},
          {"1", "1 - Venda para Entidades de Administração Publica Federal"}}},
        {{"OFTIPOOUTRO"},
         {{"1", "1 - Venda à Vista"}, {"2", "2 - Venda à Prazo"}, {"4", "4 - Venda com Cheque"},
          {"6", "6 - Simples Remessa"}, {"7", "7 - Venda com Cartão"}, {"8", "8 - Outras Saída"}}},
        {{"OFISENTOIE"}, {{"C", "Cadastro"}}, nullptr, "Nenhum"},
        {{"OFGARANTIA"},
         {{"S", "S - Dias de Garantia"}, {"G", "G - Nº de Série"}, {"F", "F - Subtrair Não Faturados"},
          {"M", "M - Marcar Não Faturados"}, {"I", "I - Ignorar Estoque"}},
         nullptr, "N - Nenhum"},
        {{"OFREGRAFISCAL"},
         {{"A", "A - Apenas Regra"}, {"S", "S - Exceção e Regra"}, {"N", "N - Operação Padrão"},
          {"C", "C - Condição Tributária"}}},
        {{"OFREGRAFILTRO"}, {{"R", "Regra"}, {"P", "Pedido de Venda"}, {"A", "Ambos"}}},
        {{"OFORIGEMDEVOLUCAO"}, {{"C", "Cliente"}, {"F", "Fornecedor"}}, nullptr, "Nenhum"},
        // the payable kinds for the entry kinds "5", "A" and "D", the receivable kinds for any other
        {{"OFTIPODOCUMENTO"}, {}, nullptr, nullptr, EntradaLista::TipoDocumento},
        {{"OFTIPOOPNFE"},
         {{"0", "0 - Outros"}, {"1", "1 - Venda Concessionária"}, {"2", "2 - Faturamento direto"},
          {"3", "3 - Venda Direta"}}},
        {{"OFICMSSUBSTFE"}, {{"S", "S - Fora Protocolo (Saída)"}, {"F", "F - Fora Estado (Entrada)"}}, nullptr,
         "N - Normal"},
        {{"OFICMSSUBSTREDTIPO"}, {{"N", "Normal"}}, nullptr, "Proporcional"},
        {{"OFPERMITECALCCUSTOMEDIO"}, {{"S", "Sim"}, {"N", "Não"}, {"B", "Bonificação"}}},
        {{"OFINDINCENTIVO"}, {{"1", "1 - Sim"}, {"2", "2 - Não"}}},
        {{"OFBAIXAROC"}, {{"S", "Sim - Baixar O.C."}, {"N", "Não Baixar O.C."}}, nullptr, "Ver Tipo O.P."},
        // ---- integer columns
        {{"OFOPCOESGERAIS"},
         {{"1", "1 - Não Zerar Valor ICMS da Part. de Origem quando SN"}, {"2", "2 - Não Zerar FCP quando SN"},
          {"3", "3 - Opção 1 + Opção 2"}, {"4", "4 - Tag vProd não compõe o total da nota(IndTot=0)"}},
         nullptr, nullptr, EntradaLista::NumeroAntesHifen},
        {{"OFBENEFICIOFISCALDEST"}, {{"1", "1 - Sim"}, {"2", "2 - Não"}}, nullptr, nullptr,
         EntradaLista::NumeroAntesHifen},
        {{"OFTIPOCALCBASEDIFAL"},
         {{"1", "1 - Base Única"}, {"2", "2 - Duas Bases"}, {"3", "3 - Base Única (Sem Redução)"},
          {"4", "4 - Duas Bases (%Difal)"}, {"5", "5 - Duas Bases (SN)"}, {"6", "6 - Base Única (Isenção de ICMS)"},
          {"7", "7 - Duas Bases (Sem Redução)"}},
         nullptr, nullptr, EntradaLista::NumeroAntesHifen},
        {{"OFCALCULARDIFAL", "OFCALCULARPARTILHA", "OFENVGRUPOREPASSEST"}, {{"0", "0 - Não"}, {"1", "1 - Sim"}},
         nullptr, nullptr, EntradaLista::NumeroAntesHifen},
        {{"OFTIPOCALCISSQN"}, {{"1", "1 - Zerar Valor"}}, nullptr, nullptr, EntradaLista::NumeroAntesHifen},
        {{"OFGIAOUTRAS"},
         {{"1", "01-Gravar Diferença entre Valor Contábil e (Base + Isentas + Ajustes/exclusões) na Coluna Outras"},
          {"2", "02-Gravar Diferença entre Valor Contábil e Base de ICMS na Coluna Outras"},
          {"3", "03-Gravar Diferença entre Ajustes/Excluídas e Base do ICMS na Coluna Outras"},
          {"4", "04-Sem Base de ICMS: Coluna para Outras  fica igual ao Valor Contábil"}},
         nullptr, "<Não Selecionado>", EntradaLista::NumeroAntesHifen},
        // ---- tax situation codes
        {{"COD_TRIB"}, {}, "SITUACAOTRIBUTARIA"},
        {{"OFORIGEM"}, {}, "ORIGEMFISCAL"},
        {{"OFCSOSN"},
         {{"101", "101 - Trib. p/ Simples Nacional c/ permissão de crédito"},
          {"102", "102 - Trib. p/ Simples Nacional s/ permissão de crédito"},
          {"103", "103 - Isenção do ICMS no Simples Nacional p/ faixa de receita bruta"},
          {"201", "201 - Trib. p/ Simples Nacional c/ permissão de crédito e c/ cobrança do ICMS por ST"},
          {"202", "202 - Trib. p/ Simples Nacional s/ permissão de crédito e c/ cobrança do ICMS por ST"},
          {"203", "203 - Isenção do ICMS no Simples Nacional p/ faixa de receita bruta e c/ cobrança do ICMS por ST"},
          {"300", "300 - Imune"},
          {"400", "400 - Não tributada pelo Simples Nacional"},
          {"500", "500 - ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
          {"900", "900 - Outros"}}},
        {{"OFCSTIPI"},
         {{"00", "00 - Entrada com Recuperação de Crédito"}, {"01", "01 - Entrada Tributável com Alíquota Zero"},
          {"02", "02 - Entrada Isenta"}, {"03", "03 - Entrada Não-Tributada"}, {"04", "04 - Entrada Imune"},
          {"05", "05 - Entrada com Suspensão"}, {"49", "49 - Outras Entradas"}, {"50", "50 - Saída Tributada"},
          {"51", "51 - Saída Tributável com Alíquota Zero"}, {"52", "52 - Saída Isenta"},
          {"53", "53 - Saída Não-Tributada"}, {"54", "54 - Saída Imune"}, {"55", "55 - Saída com Suspensão"},
          {"99", "99 - Outras Saídas"}}},
        {{"OFCSTPIS", "OFCSTCOFINS"}, ParesCSTPisCofins()},
        {{"OFNATBCCRED"},
         {{"01", "01 - Aquisição de bens para revenda"},
          {"02", "02 - Aquisição de bens utilizados como insumo"},
          {"03", "03 - Aquisição de serviços utilizados como insumo"},
          {"04", "04 - Energia elétrica e térmica, inclusive sob a forma de vapor"},
          {"05", "05 - Aluguéis de prédios"},
          {"06", "06 - Aluguéis de máquinas e equipamentos"},
          {"07", "07 - Armazenagem de mercadoria e frete na operação de venda"},
          {"08", "08 - Contraprestações de arrendamento mercantil"},
          {"09", "09 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito sobre encargos de depreciação)"},
          {"10", "10 - Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito com base no valor de aquisição)"},
          {"11", "11 - Amortização e Depreciação de edificações e benfeitorias em imóveis"},
          {"12", "12 - Devolução de Vendas Sujeitas à Incidência Não-Cumulativa"},
          {"13", "13 - Outras Operações com Direito a Crédito"},
          {"14", "14 - Atividade de Transporte de Cargas - Subcontratação"},
          {"15", "15 - Atividade Imobiliária - Custo Incorrido de Unidade Imobiliária"},
          {"16", "16 - Atividade Imobiliária - Custo Orçado de unidade não concluída"},
          {"17", "17 - Atividade de Prestação de Serviços de Limpeza, Conservação e Manutenção - vale-transporte, vale-refeição ou vale-alimentação, fardamento ou uniforme"},
          {"18", "18 - Estoque de abertura de bens"}}},
        {{"OFINDISS"},
         {{"1", "1 - Exigível"}, {"2", "2 - Não incidência"}, {"3", "3 - Isenção"}, {"4", "4 - Exportação"},
          {"5", "5 - Imunidade"}, {"6", "6 - Exigibilidade Suspensa por Decisão Judicial"},
          {"7", "7 - Exigibilidade Suspensa por Processo Administrativo"}}},
        {{"OFSRVNATUREZATRIBUTACAO"},
         {{"1", "1 - Isenta de ISS"}, {"2", "2 - Imune"}, {"3", "3 - Não Incidência no Município"},
          {"4", "4 - Não Tributável"}, {"5", "5 - Retida"}, {"6", "6 - Tributável dentro do município"},
          {"7", "7 - Tributável fora do município"}},
         nullptr, nullptr, EntradaLista::PrimeiroCaractere},
        {{"OFSRVTIPOTRIBUTACAO"},
         {{"1", "1 - Simples Nacional"}, {"2", "2 - Fixo"}, {"3", "3 - Depósito em Juízo"},
          {"4", "4 - Exigibilidade suspensa por decisão judicial"},
          {"5", "5 - Exigibilidade suspensa por procedimento administrativo"}},
         nullptr, nullptr, EntradaLista::PrimeiroCaractere},
    };
    return t;
}

// the captions of the operation's columns
const std::vector<std::pair<const char*, const char*>>& RotulosOperacao()
{
    // Captions are independent of the lists. COD_OP has a caption and no list; SERVICO has a list
    // and no caption here, so its label is left as it was. Each name is looked up on its own, so
    // the order of the lines has no effect.
    static const std::vector<std::pair<const char*, const char*>> t{
        {"COD_OP", "Código"},
        {"COD_NATUREZA", "CFOP"},
        {"DESC_OP_NF", "Descrição Transação/Operação"},
        {"DESC_NATUREZA", "Descrição da Natureza Operação (CFOP)"},
        {"COD_TRIB", "Código Tributário"},
        {"OFICMSSUBST", "% ICMS de Substiruição"},
        {"OFICMSCREDITO", "ICMS % Crédito Simples"},
        {"OFCALCULARPARTILHA", "Cód. Ind. Part. UF"},
        {"OFSENHA", "Senha Para Uso"},
        {"OFCODIGOINVERSO", "Código Operação Inversa"},
        {"VAL_ITEM_IPI", "Valores IPI sobre Item"},
        {"OFICMSFRETE", "ICMS sobre Frete"},
        {"OFICMSSEGURO", "ICMS sobre Seguro"},
        {"OFICMSOUTROS", "ICMS sobre Outros"},
        {"OFCALCIRRF", "Cálculo do IRRF"},
        {"OFCALCINSS", "Cálculo INSS"},
        {"OFCALCCOFINS", "Cálculo Cofins"},
        {"OFCALCISSQN", "Cálculo ISSQN"},
        {"OFCALCPIS", "Cálculo PIS"},
        {"OFCALCCSLL", "Cálculo CSLL"},
        {"OFORIGEM", "Código Origem Mercadoria"},
        {"OFCUPOMFISCAL", "Disponibilidade"},
        {"OFEXCLUIRPEDIDO", "Excluir Pedido Após Nota Fiscal"},
        {"OFENQUADRAIPI", "Enquadramento IPI"},
        {"OFENQUADRAICMS", "Enquadramento ICMS"},
        {"OFENQUADRAICMSRED", "Enquadramento ICMS Red."},
        {"OFMENSAGEMITEM", "Mensagem do Produto na NF"},
        {"OFCARNE", "Gera Carnê"},
        {"OFGERACAIXA", "Gera Caixa"},
        {"OFTEF", "TEF"},
        {"OFCREDITO", "Validações de Crédito"},
        {"OFGERARPARCELAS", "Gera Parcelas CR/CP"},
        {"OFIESUBSTITUTO", "Imprimir Código Substituto"},
        {"OFPAUTAFISCAL", "Pauta Fiscal"},
        {"OFPERMITEICMSCREDITO", "Permite Aproveitamento de Crédito"},
        {"OFINTERNET", "Disponível na Internet"},
        {"OFSOMARFCPNOICMS", "Somar FCP no ICMS"},
        {"OFCALCAPROXIMP", "Calcular Valor Aproximado dos Impostos"},
        {"OFTRIANGULAR", "Controle NF Triangular"},
        {"OFTIPOOUTRO", "Tipo de Outros Movimentos"},
        {"OFICMSZERO", "Imprimir ICMS Zero (S/N)"},
        {"OFISENTOIE", "ICMS de Origem Qdo. Insc.Est. Isento"},
        {"OFGARANTIA", "Validações de Garantia "},
        {"OFSOMARFRETE", "Somar Frete"},
        {"OFREGRAFISCAL", "Usa Regra Fiscal"},
        {"OFREGRAFILTRO", "Regra Filtro"},
        {"OFORIGEMDEVOLUCAO", "Origem Devolução"},
        {"OFTIPODOCUMENTO", "Tipo Contas Receber/Pagar"},
        {"OFTIPOOPNFE", "Tipo da Operação NF-e"},
        {"OFICMSSUBSTFE", "Substituição Fora Estado"},
        {"OFCSOSN", "CSOSN"},
        {"OFCSTIPI", "CST do IPI"},
        {"OFCSTPIS", "CST PIS"},
        {"OFCSTCOFINS", "CST do COFINS"},
        {"OFNATBCCRED", "Cód. BC de Crédito Pis/Cofins"},
        {"OFICMSSUBSTREDTIPO", "Tipo Redução ST"},
        {"OFSRVNATUREZATRIBUTACAO", "Nat. Trib. Serviço"},
        {"OFPERMITECALCCUSTOMEDIO", "Calcular Custo Médio"},
        {"OFINDISS", "Indicador da exigibilidade do ISS"},
        {"OFINDINCENTIVO", "Indicador de incentivo Fiscal"},
        {"OFGIAOUTRAS", "GIA - Outras"},
        {"OFOPCOESGERAIS", "Opções"},
        {"OFTIPOCALCBASEDIFAL", "Tipo de Base do DIFAL"},
        {"OFCALCULARDIFAL", "Calcular DIFAL"},
        {"OFSRVTIPOTRIBUTACAO", "Tipo Tributação"},
        {"OFBAIXAROC", "Baixar OC"},
        {"OFTIPOCALCISSQN", "Tipo de Cálculo do ISSQN"},
        {"OFENVGRUPOREPASSEST", "Enviar Grupo de Repasse do ICMS ST"},
    };
    return t;
}

// Finds the row for a column name, or nullptr when the column has no list. The pointer leads into
// the static table, so callers may keep it and must not free it.
const ListaOperacao* ListaDaColuna(const QString& coluna)
{
    // Accepts names in any case and with outer spaces: " ofcstpis " becomes "OFCSTPIS" and finds
    // the row shared with OFCSTCOFINS.
    const QString c = coluna.trimmed().toUpper();
    for (const ListaOperacao& l : ListasOperacao())
        if (l.colunas.contains(c))
            return &l;
    // The callers turn this into their own fallback: the raw value as text, the text as value, or
    // EntradaLista::Nenhuma.
    return nullptr;
}

// Decides between the payable and the receivable document kinds. Texto and Valor both ask here, so
// a code is shown and stored under the same side. An empty or unknown operation kind counts as
// receivable, and the letters are compared with their case, so "a" is not "A".
bool TipoComPagar(const QString& tipoOperacao)
{
    // Padding must not change the side: "A " counts as "A".
    const QString t = tipoOperacao.trimmed();
    return t == "5" || t == "A" || t == "D";
}

// The stored value as the lists' codes write it: integers without decimals, texts trimmed.
QString CodigoDoValor(const QVariant& valor)
{
    // Null becomes the empty code. No pair has an empty code, so Texto goes on to the domain or to
    // the text for other codes; a null OFGARANTIA therefore shows "N - Nenhum".
    if (db::IsNullValue(valor))
        return {};
    bool numero = false;
    // The decision rests on the type the value arrived with, not on its content: a text "01" keeps
    // its leading zero, while a number 1 can only become "1".
    switch (valor.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: case QMetaType::UInt:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
        numero = true;
        break;
    default: break;
    }
    if (!numero)
        return valor.toString().trimmed();
    const double v = valor.toDouble();
    // A whole number is written without a decimal part, so that 2.0 from a floating-point column
    // gives "2" and matches the pair "2". A value such as 2.5 stays "2.5", with up to 15
    // significant digits, and matches none of the pairs.
    return v == static_cast<double>(static_cast<qint64>(v)) ? QString::number(static_cast<qint64>(v))
                                                            : QString::number(v, 'g', 15);
}

// Turns a normalised code into the display text. It expects the output of CodigoDoValor, because
// the comparison with the pairs is exact: "S " would not match "S". tipoOperacao matters just for
// the document-kind row and may be empty for the others.
QString Texto(const ListaOperacao& l, const QString& codigo, const QString& tipoOperacao)
{
    // Comes first because this text depends on the operation kind of the record as well as on the
    // code. With kind "5" the code is looked up in CPTIPO, with any kind outside "5", "A" and "D"
    // in CRTIPO. The row's pairs, domain and other text are not consulted.
    if (l.entrada == EntradaLista::TipoDocumento)
        return RetornaSituacaoEquivalente(codigo, TipoComPagar(tipoOperacao) ? "CPTIPO" : "CRTIPO");
    // The first matching pair ends the search, so a row's own wording overrides the shared domain
    // and a repeated code would hide the later one.
    for (const auto& [c, texto] : l.pares)
        if (codigo == QLatin1String(c))
            return QString::fromUtf8(texto);
    QString r;
    // Reached when no pair has the code. The domain name is plain ASCII, hence fromLatin1 here and
    // fromUtf8 for the accented texts.
    if (l.dominio)
        r = RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    // The catch-all text fills in when nothing was found so far. It must stay after the domain
    // lookup, or a row having both would hide the domain's answer.
    if (r.isEmpty() && l.outros)
        r = QString::fromUtf8(l.outros);
    // An unknown code with no catch-all text yields an empty string, not the code: OFTIPOOUTRO "3"
    // shows blank.
    return r;
}

// The way back from Texto: takes what was typed or picked and gives the value to store. A null
// QVariant means the field is to be cleared, which the OnSetText handler does.
QVariant Valor(const ListaOperacao& l, const QString& texto, const QString& tipoOperacao)
{
    switch (l.entrada) {
    // The text goes back unchanged, untrimmed and even when empty; no code is cut out of a display
    // text for these columns.
    case EntradaLista::Nenhuma: return texto;
    // The code is the first character of the listed texts: "5 - Retida" stores "5". The text is
    // not trimmed beforehand, so new lines for such a row must start with a one-character code.
    // Empty text gives null.
    case EntradaLista::PrimeiroCaractere: return texto.isEmpty() ? QVariant() : QVariant(texto.left(1));
    // Works on the integer columns, whose listed texts put the number before the first hyphen, as
    // in "3 - Opção 1 + Opção 2" or "01-Gravar..." for the stored 1. The texts for other codes
    // need not: "<Não Selecionado>" has neither number nor hyphen.
    case EntradaLista::NumeroAntesHifen: return NumeroAntesDoHifen(texto);
    case EntradaLista::TipoDocumento: {
        // Blank input clears the document kind on both sides, before any code is cut out.
        if (texto.trimmed().isEmpty())
            return QVariant();
        // Payable codes are a single character, so the first one is enough here; the receivable
        // side below needs a different cut, because its codes can have two.
        if (TipoComPagar(tipoOperacao))
            return texto.left(1);
        // a receivable code is one or two characters; a chosen display text ("BO - Boleto") gives its code
        const QString t = texto.trimmed();
        // Up to two characters are taken as the code itself, so "BO" is stored without looking for
        // a hyphen. A longer text is cut at its first hyphen and trimmed; with no hyphen in it,
        // section returns the whole text.
        return t.size() <= 2 ? t : t.section('-', 0, 0).trimmed();
    }
    }
    // The four cases above return by themselves; this covers a value outside them and gives the
    // function a result on every path.
    return texto;
}

// Reads the operation kind from the dataset that owns the field, so the handlers get the kind of
// the same record whose document code they show or store.
QString TipoDaLinha(const db::Field& f)
{
    // The statement may not bring TIPO_OP. The empty string returned then makes TipoComPagar
    // answer false, and the document kind is treated as receivable.
    const db::Field* tipo = f.Owner().FindField("TIPO_OP");
    return tipo ? tipo->AsString() : QString();
}

} // namespace

// Gives the display text for a value held outside a bound field, with the same lookup as the field
// handlers: OFTIPOCALCBASEDIFAL with 2 gives "2 - Duas Bases". For OFTIPODOCUMENTO the caller has
// to pass the operation kind, since there is no record here to read it from.
QString TextoListaOperacao(const QString& coluna, const QVariant& valor, const QString& tipoOperacao)
{
    const ListaOperacao* l = ListaDaColuna(coluna);
    // A column without a list shows its value as plain text, not trimmed, with null as empty. A
    // column with a list goes through CodigoDoValor first, which trims and drops decimals.
    return l ? Texto(*l, CodigoDoValor(valor), tipoOperacao) : (db::IsNullValue(valor) ? QString() : valor.toString());
}

// Converts an edited text outside a field handler. The caller must be ready for a null result,
// which stands for clearing the column, for example with an empty text on OFSRVTIPOTRIBUTACAO.
QVariant ValorListaOperacao(const QString& coluna, const QString& texto, const QString& tipoOperacao)
{
    const ListaOperacao* l = ListaDaColuna(coluna);
    // Without a list the text is the value, so an empty text comes back as an empty string and not
    // as null.
    return l ? Valor(*l, texto, tipoOperacao) : QVariant(texto);
}

// Lets a caller learn how a column's text will be converted before doing it. Nenhuma is the answer
// both for a column without a list and for a listed column that stores its text as it is, so it
// cannot tell the two apart.
EntradaLista EntradaListaOperacao(const QString& coluna)
{
    const ListaOperacao* l = ListaDaColuna(coluna);
    return l ? l->entrada : EntradaLista::Nenhuma;
}

QString TextoCSTPisCofins(const QString& codigo)
{
    // The PIS column stands for both, since OFCSTPIS and OFCSTCOFINS share one row; splitting that
    // row would make this text follow PIS alone. The operation kind is empty because the row does
    // not use it. An unlisted code gives an empty text.
    return TextoListaOperacao("OFCSTPIS", codigo, {});
}

// Binds captions and handlers to the fields the dataset has at that moment, so the fields must
// exist before the call. Columns that the statement did not bring are skipped, which lets
// statements with different column sets share it. Calling it again assigns the same handlers anew.
void LigarListasOperacao(db::DataSet& ds)
{
    for (const auto& [coluna, rotulo] : RotulosOperacao())
        if (db::Field* f = ds.FindField(coluna))
            f->DisplayLabel = QString::fromUtf8(rotulo);
    for (const ListaOperacao& l : ListasOperacao())
        for (const QString& coluna : l.colunas) {
            db::Field* f = ds.FindField(coluna);
            if (!f)
                continue;
            // l is a reference to a row of the static table, so capturing it by reference stays
            // valid after this loop ends. The captured row also spares a search by column name on
            // every display.
            f->OnGetText = [&l](db::Field& campo, QString& texto, bool) {
                // Value and operation kind are read when the text is asked for, not when the
                // handler is bound, so the text follows the current record.
                texto = Texto(l, CodigoDoValor(campo.Value()), TipoDaLinha(campo));
            };
            // These columns get a display text and keep the field's own way of taking input; a
            // handler here would just hand the text back.
            if (l.entrada == EntradaLista::Nenhuma)
                continue;
            // Uses the operation kind of the record being edited: with TIPO_OP "5" the document
            // kind keeps one character, otherwise up to two or the part before the hyphen.
            f->OnSetText = [&l](db::Field& campo, const QString& texto) {
                const QVariant v = Valor(l, texto, TipoDaLinha(campo));
                // Null takes its own path so that a blank entry empties the column through Clear
                // instead of being assigned as a value.
                db::IsNullValue(v) ? campo.Clear() : campo.SetValue(v);
            };
        }
}

// For datasets that hold the same codes under other column names, which the caller lists. It sets
// the display text alone: captions and input handling are left untouched, and names the dataset
// lacks are passed over.
void LigarListaCSTPisCofins(db::DataSet& ds, const QStringList& campos)
{
    for (const QString& c : campos)
        if (db::Field* f = ds.FindField(c))
            f->OnGetText = [](db::Field& campo, QString& texto, bool) { texto = TextoCSTPisCofins(campo.AsString()); };
}
